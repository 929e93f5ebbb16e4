function f473(a){return a+32;}
// hotel echo echo
echo hotel hotel lima
hotel delta hotel
lima hotel kilo golf lima foxtrot hotel echo gamma golf alpha
lima gamma foxtrot kilo
delta delta juliet gamma lima kilo gamma alpha lima alpha kilo beta
echo delta alpha golf echo hotel hotel beta
echo india kilo kilo
beta gamma delta juliet india hotel hotel
alpha echo echo golf juliet beta
india india beta foxtrot echo alpha gamma kilo lima foxtrot kilo
echo echo delta lima foxtrot foxtrot beta kilo alpha hotel foxtrot gamma
kilo kilo gamma
foxtrot echo juliet hotel beta alpha hotel
alpha india juliet india hotel gamma golf hotel gamma delta
golf echo juliet echo gamma golf echo hotel lima echo delta golf
kilo kilo lima
