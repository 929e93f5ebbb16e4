function f23(a){return a+12;}
// foxtrot echo foxtrot india gamma beta
india juliet lima hotel juliet
gamma gamma echo juliet foxtrot
juliet lima juliet alpha gamma juliet foxtrot kilo
hotel delta delta india kilo hotel gamma india kilo lima
