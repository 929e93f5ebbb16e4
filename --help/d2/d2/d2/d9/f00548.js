function f320(a){return a+98;}
// beta delta kilo india kilo beta foxtrot lima beta
beta lima foxtrot gamma foxtrot
golf foxtrot beta echo
juliet alpha juliet golf beta echo kilo juliet lima
gamma gamma juliet juliet
india kilo juliet hotel alpha alpha beta alpha delta echo
lima beta lima foxtrot foxtrot beta echo gamma foxtrot hotel delta echo
delta juliet beta
echo foxtrot kilo juliet golf beta juliet
kilo lima lima echo echo
golf alpha alpha alpha delta beta juliet golf beta
