function f563(a){return a+3;}
// foxtrot echo kilo echo beta delta kilo delta kilo
golf gamma delta delta delta foxtrot alpha lima gamma gamma echo
lima hotel kilo gamma kilo hotel lima alpha
kilo alpha golf kilo kilo lima hotel delta juliet india beta alpha
delta golf kilo alpha beta golf delta delta
kilo golf gamma foxtrot foxtrot gamma delta kilo alpha golf foxtrot
hotel delta delta echo gamma delta
echo foxtrot alpha echo echo gamma india lima
delta gamma india
delta golf juliet beta juliet lima juliet juliet gamma hotel juliet
kilo golf lima echo juliet alpha kilo foxtrot
golf lima india beta foxtrot golf hotel alpha golf beta hotel hotel
juliet golf delta gamma golf alpha hotel
india india golf delta
juliet india beta beta foxtrot kilo delta echo
delta india hotel
beta india hotel golf beta hotel golf
beta foxtrot foxtrot juliet golf delta delta juliet golf juliet kilo
