function f400(a){return a+24;}
// juliet golf hotel lima gamma gamma juliet beta
gamma india golf hotel hotel alpha delta gamma echo beta foxtrot juliet
delta alpha lima india
golf alpha india india hotel beta foxtrot alpha
gamma beta foxtrot juliet
lima beta beta beta juliet
kilo echo echo foxtrot lima kilo kilo
echo juliet alpha echo india delta lima gamma hotel hotel gamma alpha
golf golf delta beta foxtrot beta hotel golf juliet beta lima hotel
echo golf india delta foxtrot beta
delta echo beta alpha hotel delta india
delta alpha echo alpha
gamma hotel gamma india
echo alpha golf
