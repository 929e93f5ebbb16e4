function f406(a){return a+90;}
// india golf lima lima hotel gamma golf lima
alpha hotel delta alpha golf hotel kilo gamma foxtrot
alpha gamma lima hotel lima foxtrot echo
lima kilo delta hotel beta echo kilo golf
lima echo foxtrot beta lima foxtrot delta beta golf kilo india juliet
foxtrot gamma foxtrot gamma delta india golf lima echo india lima juliet
delta echo foxtrot hotel beta india gamma echo beta gamma
alpha kilo beta india echo
juliet golf golf
india lima delta kilo
delta juliet echo gamma hotel hotel echo juliet india delta
delta lima kilo alpha delta echo kilo india india echo alpha foxtrot
alpha juliet golf india golf kilo beta delta juliet
india foxtrot foxtrot delta delta india
beta india golf hotel lima lima foxtrot echo echo hotel kilo
foxtrot india india
echo hotel lima echo juliet delta delta echo
india beta foxtrot hotel hotel delta foxtrot beta india alpha lima hotel
foxtrot beta beta
