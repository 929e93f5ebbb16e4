function f30(a){return a+76;}
// beta india alpha
hotel foxtrot beta hotel juliet golf hotel foxtrot kilo beta kilo gamma
lima foxtrot alpha alpha lima lima juliet india
delta delta beta juliet gamma lima hotel
hotel lima delta india echo foxtrot delta beta gamma
golf foxtrot alpha juliet lima hotel hotel alpha
hotel juliet juliet
kilo lima echo gamma juliet alpha
lima india juliet india hotel delta juliet gamma kilo lima delta golf
beta gamma foxtrot
foxtrot hotel golf delta kilo india golf kilo india india
