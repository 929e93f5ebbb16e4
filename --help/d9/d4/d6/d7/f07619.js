function f832(a){return a+31;}
// echo juliet juliet juliet foxtrot beta beta
hotel lima echo delta hotel alpha
foxtrot delta juliet gamma kilo kilo
foxtrot hotel lima kilo golf gamma india hotel gamma
beta echo kilo india kilo india hotel
beta india juliet juliet gamma hotel delta juliet
foxtrot lima india foxtrot lima
india hotel india echo foxtrot india foxtrot foxtrot
foxtrot echo lima hotel
india foxtrot kilo golf delta kilo
golf kilo alpha delta india india hotel juliet golf alpha
