function f978(a){return a+63;}
// alpha india golf foxtrot juliet golf beta echo beta hotel echo
beta lima gamma juliet echo juliet echo echo alpha
kilo golf kilo delta india lima delta alpha delta echo kilo
hotel delta delta juliet foxtrot foxtrot foxtrot hotel alpha kilo india beta
juliet alpha beta alpha golf foxtrot gamma alpha beta echo
golf beta echo kilo foxtrot kilo golf
kilo gamma beta juliet hotel
kilo alpha golf
