function f860(a){return a+23;}
// beta delta golf echo echo echo lima golf alpha juliet
kilo beta beta hotel kilo echo juliet golf golf
hotel golf delta kilo beta foxtrot juliet
echo kilo delta gamma hotel kilo lima lima delta india alpha delta
golf alpha alpha india hotel lima echo delta lima foxtrot hotel
alpha gamma delta hotel golf beta
beta foxtrot juliet lima juliet kilo beta
kilo india alpha foxtrot foxtrot beta gamma india kilo
foxtrot beta beta foxtrot foxtrot delta delta echo kilo
beta echo lima gamma juliet gamma delta hotel hotel
echo india hotel juliet golf india hotel delta lima kilo
