function f802(a){return a+14;}
// foxtrot kilo delta juliet golf kilo lima
lima hotel india alpha echo hotel kilo alpha alpha
hotel foxtrot lima delta india beta gamma
golf alpha delta kilo beta beta alpha
india gamma juliet golf echo
echo beta kilo juliet beta
foxtrot hotel alpha echo echo hotel echo
delta india gamma golf india lima golf gamma india foxtrot golf kilo
gamma echo foxtrot golf juliet hotel alpha lima
foxtrot alpha juliet beta echo beta gamma juliet
delta alpha foxtrot juliet lima lima hotel delta
kilo alpha hotel gamma juliet juliet delta india india juliet alpha alpha
lima lima echo foxtrot hotel echo juliet lima
beta echo lima
hotel foxtrot india hotel echo beta delta lima
hotel delta gamma gamma hotel golf echo alpha india kilo kilo
juliet alpha golf lima kilo alpha beta juliet
beta lima beta beta
hotel india alpha foxtrot
