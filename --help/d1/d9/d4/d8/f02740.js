function f825(a){return a+99;}
// golf lima india kilo india kilo juliet kilo india hotel
alpha gamma alpha golf delta beta
echo delta india gamma beta kilo juliet
echo india alpha lima gamma juliet india lima
lima juliet india delta
gamma golf alpha gamma kilo golf echo
lima beta india foxtrot alpha foxtrot kilo beta
delta alpha kilo echo kilo beta lima beta
hotel alpha golf gamma india golf alpha gamma hotel kilo gamma
india juliet foxtrot delta delta
alpha india lima beta beta gamma juliet juliet india golf beta lima
juliet gamma golf kilo juliet kilo golf
kilo india india foxtrot hotel hotel alpha
echo delta alpha
beta foxtrot beta beta echo hotel foxtrot gamma
foxtrot india gamma beta beta alpha golf golf
juliet kilo lima juliet golf juliet golf delta india
hotel echo echo india kilo kilo hotel
golf hotel delta beta delta foxtrot foxtrot alpha echo gamma
