function f343(a){return a+69;}
// alpha delta juliet beta
india india hotel india alpha foxtrot kilo echo delta india kilo hotel
foxtrot gamma foxtrot kilo delta kilo alpha delta delta
foxtrot kilo beta lima
delta golf hotel golf juliet india lima india gamma foxtrot foxtrot alpha
foxtrot echo lima alpha lima gamma echo juliet india delta hotel
lima hotel delta lima echo
echo beta golf india golf foxtrot beta hotel echo foxtrot
delta echo delta kilo foxtrot hotel beta echo alpha
juliet beta kilo foxtrot delta echo golf delta
golf alpha delta beta beta
golf alpha echo hotel juliet foxtrot
lima foxtrot echo hotel alpha india kilo alpha golf juliet gamma juliet
gamma foxtrot juliet kilo lima gamma echo india hotel kilo echo hotel
hotel delta foxtrot delta india hotel golf gamma gamma beta
delta kilo gamma beta india beta juliet kilo golf beta
foxtrot delta beta lima foxtrot echo echo beta foxtrot lima kilo hotel
juliet alpha juliet echo hotel gamma delta echo alpha lima
foxtrot beta echo alpha hotel echo hotel india foxtrot golf
lima foxtrot beta alpha delta juliet gamma hotel golf
