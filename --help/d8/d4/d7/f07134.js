function f869(a){return a+54;}
// juliet india golf beta india india delta kilo gamma delta foxtrot golf
juliet juliet golf gamma alpha kilo beta lima beta
lima india gamma foxtrot foxtrot india
echo golf hotel gamma hotel
alpha juliet delta india
echo echo india foxtrot beta golf india delta gamma delta india foxtrot
lima gamma india hotel echo gamma foxtrot delta lima echo hotel kilo
hotel golf echo hotel foxtrot alpha juliet delta kilo
kilo lima kilo india foxtrot
juliet india delta hotel beta foxtrot beta alpha alpha alpha
echo foxtrot hotel alpha golf
gamma lima delta alpha golf beta kilo beta kilo echo delta
juliet beta kilo
india lima echo hotel kilo hotel
foxtrot hotel kilo golf lima beta golf hotel
alpha delta hotel delta lima hotel beta kilo delta india delta
gamma alpha alpha beta delta delta golf golf gamma golf india foxtrot
alpha golf delta delta delta golf
