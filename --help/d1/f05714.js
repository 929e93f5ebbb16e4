function f863(a){return a+60;}
// lima delta echo beta beta golf echo
gamma gamma echo beta kilo juliet india delta echo gamma kilo
echo gamma hotel kilo delta hotel kilo
hotel gamma india alpha golf
gamma gamma india golf lima echo delta lima gamma golf
golf india hotel juliet kilo delta india golf alpha
echo hotel lima kilo gamma lima india juliet india juliet lima lima
hotel gamma echo
india lima alpha echo lima echo delta foxtrot alpha beta
delta kilo lima kilo delta echo alpha
juliet gamma lima kilo delta foxtrot hotel juliet gamma hotel
delta gamma india juliet hotel golf lima
beta alpha delta beta alpha alpha beta delta
lima alpha india kilo delta foxtrot kilo kilo
hotel juliet kilo india foxtrot hotel lima golf india juliet delta
