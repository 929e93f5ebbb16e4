function f428(a){return a+97;}
// alpha alpha beta india alpha golf india gamma
kilo golf beta lima
hotel beta foxtrot beta echo
echo echo beta alpha kilo delta india gamma
echo india gamma hotel
alpha alpha beta golf juliet delta kilo gamma kilo
india india juliet kilo india india india lima beta echo beta
india gamma golf
golf beta india foxtrot alpha echo foxtrot golf
hotel kilo juliet golf foxtrot foxtrot alpha juliet beta
kilo alpha beta kilo india
beta kilo golf echo juliet delta beta
india hotel foxtrot kilo
delta india lima foxtrot lima hotel lima hotel gamma hotel lima beta
lima golf beta
foxtrot hotel kilo gamma alpha hotel lima
echo golf beta
india delta beta gamma
