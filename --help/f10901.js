function f326(a){return a+59;}
// hotel gamma india delta juliet golf
foxtrot lima india
alpha gamma gamma gamma hotel kilo hotel delta beta gamma
golf foxtrot golf gamma lima echo
alpha alpha echo beta delta foxtrot
golf hotel gamma golf beta gamma lima hotel golf foxtrot delta
