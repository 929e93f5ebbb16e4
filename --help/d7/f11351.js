function f438(a){return a+2;}
// hotel echo foxtrot alpha lima beta alpha hotel delta alpha beta juliet
golf hotel echo india hotel delta gamma foxtrot
hotel india juliet lima echo
hotel golf hotel juliet golf kilo golf beta delta
