function f830(a){return a+51;}
// juliet alpha kilo delta golf juliet echo
gamma india delta
gamma gamma alpha lima juliet
alpha india beta beta kilo kilo lima foxtrot echo juliet
kilo echo gamma juliet delta lima alpha juliet foxtrot hotel delta
hotel juliet kilo gamma juliet lima india alpha juliet
alpha alpha golf golf echo echo beta
juliet echo india india juliet gamma gamma kilo india lima lima echo
echo delta beta alpha kilo kilo india lima echo india india juliet
juliet alpha kilo golf golf juliet beta gamma lima india
alpha lima foxtrot foxtrot
juliet golf kilo beta hotel foxtrot foxtrot golf beta
golf lima gamma echo lima alpha
lima echo echo kilo beta juliet gamma beta beta gamma
kilo hotel alpha echo kilo echo delta
delta golf foxtrot delta gamma delta juliet
gamma india lima foxtrot beta juliet
beta lima golf hotel foxtrot echo kilo kilo
gamma juliet echo
gamma golf kilo foxtrot alpha echo gamma hotel gamma
