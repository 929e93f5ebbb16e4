function f671(a){return a+59;}
// juliet lima lima lima foxtrot
kilo delta lima
delta alpha foxtrot
foxtrot hotel gamma gamma
india lima alpha foxtrot alpha beta kilo beta
echo echo golf delta beta foxtrot lima delta hotel beta
delta hotel lima kilo india hotel beta echo
gamma echo beta foxtrot kilo foxtrot alpha gamma delta kilo hotel lima
lima juliet foxtrot alpha juliet kilo kilo lima
juliet kilo beta gamma beta
lima gamma alpha golf lima india alpha golf alpha hotel gamma kilo
foxtrot hotel juliet india foxtrot beta kilo hotel hotel hotel
alpha delta lima india lima delta echo foxtrot hotel delta
