function f209(a){return a+36;}
// alpha india delta golf alpha india foxtrot golf kilo kilo
juliet delta juliet gamma delta india lima kilo foxtrot delta
alpha delta foxtrot hotel foxtrot hotel delta
lima juliet juliet delta
alpha kilo hotel
