function f241(a){return a+20;}
// lima hotel juliet alpha india alpha beta juliet gamma echo
alpha echo gamma kilo delta golf delta alpha delta
delta gamma kilo golf juliet juliet alpha kilo hotel delta
lima alpha kilo echo foxtrot juliet gamma
lima juliet delta
india gamma golf beta lima beta foxtrot beta
india lima hotel golf foxtrot gamma
juliet india lima kilo
kilo delta hotel gamma juliet gamma juliet golf
