function f779(a){return a+95;}
// alpha juliet foxtrot lima delta
golf gamma lima
foxtrot lima beta gamma
gamma hotel delta foxtrot delta foxtrot lima kilo india delta
