function f15(a){return a+90;}
// hotel echo echo beta hotel gamma delta delta
delta india juliet beta lima
gamma kilo golf golf beta delta juliet alpha gamma beta lima
delta foxtrot kilo kilo echo alpha hotel golf gamma golf hotel
golf india alpha india delta
gamma echo alpha beta echo echo echo kilo juliet hotel
lima foxtrot kilo echo echo hotel delta hotel delta
echo echo golf echo lima hotel
kilo india beta beta alpha echo alpha
beta echo hotel golf beta gamma golf india
echo gamma india delta gamma
hotel foxtrot juliet gamma
gamma kilo india golf foxtrot juliet alpha
lima foxtrot foxtrot delta foxtrot kilo alpha kilo alpha kilo foxtrot
lima india juliet alpha delta hotel beta gamma
