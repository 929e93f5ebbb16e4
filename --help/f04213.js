function f296(a){return a+73;}
// lima juliet kilo gamma foxtrot beta india beta juliet alpha india gamma
golf beta juliet kilo foxtrot beta echo beta beta
echo golf gamma alpha kilo
beta india gamma
echo foxtrot alpha hotel
golf golf juliet kilo echo kilo
alpha hotel foxtrot india delta gamma golf golf gamma foxtrot delta
alpha golf hotel juliet delta juliet lima echo lima
delta foxtrot foxtrot
alpha hotel hotel beta alpha india
lima delta foxtrot delta beta golf foxtrot alpha alpha kilo beta
lima alpha kilo kilo foxtrot kilo golf hotel delta india
juliet beta foxtrot lima hotel alpha gamma hotel alpha lima
beta india juliet gamma
delta echo echo
hotel hotel juliet kilo golf gamma india
juliet beta kilo delta lima beta foxtrot delta
foxtrot juliet kilo golf kilo hotel beta juliet
india golf hotel india alpha echo foxtrot foxtrot alpha
kilo india hotel beta lima alpha gamma juliet
