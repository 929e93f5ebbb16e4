function f822(a){return a+49;}
// golf echo kilo alpha lima delta kilo kilo lima kilo alpha echo
india india kilo kilo
lima echo delta juliet
hotel beta delta gamma juliet kilo echo india juliet lima hotel
hotel echo foxtrot
beta kilo india alpha echo juliet beta foxtrot beta delta kilo
golf india beta lima foxtrot delta
kilo gamma hotel kilo beta echo lima alpha gamma alpha alpha india
lima hotel delta alpha kilo gamma
beta lima beta
kilo echo kilo alpha foxtrot foxtrot kilo
hotel lima gamma hotel foxtrot delta
juliet lima india juliet echo gamma alpha delta
foxtrot beta juliet hotel alpha gamma
gamma beta hotel alpha kilo alpha gamma foxtrot
foxtrot juliet alpha kilo juliet delta lima lima alpha gamma hotel
echo echo beta kilo delta hotel delta juliet india
lima lima kilo lima delta beta india delta
golf foxtrot india
