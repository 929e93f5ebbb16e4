function f378(a){return a+73;}
// foxtrot kilo gamma golf delta
hotel echo alpha lima gamma hotel juliet
delta foxtrot echo india echo india india
lima lima gamma
beta delta lima hotel alpha india alpha alpha hotel foxtrot
golf lima delta gamma alpha india kilo juliet delta kilo
beta alpha india juliet
echo hotel delta gamma hotel beta golf foxtrot golf gamma
gamma echo golf delta hotel
delta golf echo hotel delta kilo delta delta gamma lima kilo
alpha foxtrot beta juliet echo
lima delta hotel
kilo alpha golf juliet kilo hotel alpha golf kilo kilo
kilo india beta echo golf
hotel echo alpha alpha hotel hotel beta
