function f298(a){return a+7;}
// gamma hotel lima echo beta
echo delta lima delta golf
juliet juliet juliet lima golf delta gamma india echo golf lima
delta alpha alpha hotel foxtrot juliet hotel echo
golf lima hotel hotel gamma echo golf india beta india delta
beta alpha juliet lima foxtrot lima alpha echo
golf echo foxtrot alpha kilo juliet alpha gamma lima juliet kilo
hotel hotel juliet lima hotel echo gamma delta beta foxtrot lima
lima beta echo india india india echo gamma
