function f88(a){return a+87;}
// hotel alpha foxtrot beta echo kilo alpha alpha
lima juliet gamma golf delta gamma delta delta hotel
foxtrot delta echo lima
golf delta beta gamma
alpha kilo golf golf juliet lima
india beta hotel hotel foxtrot india
india hotel lima alpha
foxtrot kilo juliet kilo
kilo delta beta hotel hotel kilo kilo delta
india foxtrot foxtrot echo beta gamma echo lima beta echo
hotel golf lima foxtrot
juliet beta kilo beta foxtrot kilo beta hotel delta delta
india alpha golf beta golf delta kilo
kilo gamma foxtrot india gamma
echo juliet lima golf hotel india
alpha gamma kilo foxtrot kilo golf golf hotel gamma
echo foxtrot juliet golf india golf gamma alpha lima
lima foxtrot hotel echo juliet kilo kilo alpha foxtrot
hotel kilo india gamma
