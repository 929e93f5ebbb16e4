function f96(a){return a+9;}
// alpha delta foxtrot lima juliet foxtrot echo kilo alpha golf india
golf alpha india alpha delta foxtrot beta hotel delta
india india golf foxtrot juliet lima hotel delta alpha alpha juliet juliet
golf kilo hotel echo kilo
