"""The pieces of scene and template documents the art generators write:
nodes with their transform, components with their fields, sprites and
colliders. One place, so that every generator writes them alike."""


def node(name, pos=None, scale=None, comps=None, children=None, active=True):
    """A node; `scale` is one number for x and y, or a list of three."""
    n = {"name": name}
    if not active:
        n["active"] = False
    if pos is not None or scale is not None:
        t = {}
        if pos is not None:
            t["position"] = list(pos)
        if scale is not None:
            t["scale"] = [scale, scale, 1] if isinstance(scale, (int, float)) else list(scale)
        n["transform"] = t
    if comps:
        n["components"] = comps
    if children:
        n["children"] = children
    return n


def comp(type_, **fields):
    c = {"type": type_}
    if fields:
        c["fields"] = fields
    return c


def sprite(atlas, name, layer, order):
    return comp("SpriteRenderer", sortingLayerName=layer, sortingOrder=order, spriteAtlas=atlas, spriteName=name)


def collider(w, h, ox=0.0, oy=0.0, trigger=False):
    f = {"size": [w, h], "offset": [ox, oy]}
    if trigger:
        f["isTrigger"] = True
    return comp("BoxCollider", **f)
