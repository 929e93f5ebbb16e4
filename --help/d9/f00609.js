function f134(a){return a+51;}
// golf foxtrot alpha hotel delta lima foxtrot
foxtrot alpha echo juliet juliet kilo delta juliet
gamma foxtrot juliet gamma beta foxtrot gamma india juliet foxtrot
alpha india delta beta juliet gamma delta
hotel juliet kilo echo alpha kilo beta alpha india beta
golf beta lima alpha delta
beta echo kilo
echo echo lima gamma kilo foxtrot beta golf beta hotel
gamma golf india gamma beta foxtrot alpha foxtrot
lima foxtrot kilo juliet hotel golf echo
gamma kilo lima india lima india
india lima beta india echo lima lima
india india beta beta gamma kilo kilo golf delta foxtrot
india alpha kilo golf alpha kilo kilo hotel
foxtrot india lima lima
