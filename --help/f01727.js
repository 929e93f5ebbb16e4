function f493(a){return a+93;}
// foxtrot foxtrot lima echo india delta gamma
foxtrot alpha beta india echo india lima
lima alpha hotel india golf foxtrot kilo lima gamma
india hotel delta beta gamma gamma beta alpha juliet
lima delta delta
hotel delta alpha hotel delta foxtrot gamma kilo lima delta india golf
gamma golf alpha kilo lima
lima hotel golf kilo juliet
