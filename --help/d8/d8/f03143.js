function f309(a){return a+10;}
// beta foxtrot lima
golf lima gamma alpha hotel golf delta gamma juliet lima alpha echo
hotel delta foxtrot gamma juliet delta india
