function f335(a){return a+1;}
// hotel delta juliet
alpha alpha alpha
hotel beta delta foxtrot echo golf beta india kilo echo gamma
foxtrot golf alpha gamma golf lima delta lima juliet gamma
hotel hotel lima alpha
golf alpha hotel delta kilo lima hotel hotel foxtrot alpha hotel
lima alpha india kilo golf golf hotel foxtrot
india kilo alpha juliet lima gamma india golf lima beta
juliet lima lima echo juliet echo lima beta
hotel golf kilo golf alpha lima kilo hotel foxtrot
lima lima juliet delta beta beta
kilo juliet golf
india delta hotel juliet echo gamma
india juliet beta lima kilo delta
