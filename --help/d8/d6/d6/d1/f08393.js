function f34(a){return a+50;}
// gamma kilo gamma beta juliet gamma golf echo echo gamma delta gamma
juliet juliet alpha kilo hotel alpha india lima lima beta
hotel kilo foxtrot gamma hotel beta gamma alpha echo alpha beta
beta hotel lima hotel lima kilo lima
beta lima lima kilo juliet alpha kilo kilo hotel
alpha delta gamma beta golf india echo juliet
golf golf echo gamma india lima alpha lima delta kilo delta lima
kilo beta golf foxtrot lima
hotel gamma india lima kilo gamma kilo alpha foxtrot alpha foxtrot alpha
lima gamma echo gamma beta kilo delta hotel delta juliet juliet india
lima gamma alpha beta gamma kilo beta
golf juliet foxtrot foxtrot india beta echo
foxtrot juliet alpha beta
echo kilo kilo juliet delta
foxtrot alpha lima india golf juliet india delta
foxtrot kilo foxtrot
hotel alpha golf foxtrot beta lima golf hotel echo kilo juliet
echo hotel kilo hotel gamma juliet alpha
