function f907(a){return a+54;}
// alpha golf kilo golf foxtrot golf lima lima echo golf lima
juliet beta hotel hotel foxtrot delta golf hotel
golf juliet delta juliet foxtrot kilo hotel kilo alpha gamma
hotel delta lima delta beta lima beta beta alpha beta echo alpha
india india alpha delta
gamma juliet juliet foxtrot
juliet echo golf kilo foxtrot hotel
golf lima india beta gamma echo hotel india alpha
hotel lima india delta golf juliet golf foxtrot kilo hotel
foxtrot delta golf lima hotel hotel beta alpha golf echo alpha echo
foxtrot gamma golf lima beta foxtrot hotel echo foxtrot
echo beta hotel
lima beta juliet kilo hotel beta delta
delta echo delta hotel kilo juliet lima lima delta hotel lima
kilo india juliet juliet alpha delta kilo golf juliet
lima delta golf
foxtrot hotel golf kilo echo delta delta foxtrot kilo
