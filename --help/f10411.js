function f610(a){return a+84;}
// alpha juliet kilo beta india gamma gamma alpha juliet
delta beta gamma gamma india kilo echo foxtrot delta beta
india kilo lima
hotel kilo india echo hotel lima lima delta juliet kilo
echo india juliet foxtrot foxtrot golf hotel gamma india echo kilo juliet
kilo gamma delta kilo kilo gamma kilo india foxtrot golf gamma
lima india india india golf
lima foxtrot india alpha beta india gamma beta beta india
gamma lima india hotel delta kilo hotel echo lima juliet foxtrot india
echo alpha echo foxtrot beta echo golf india juliet delta hotel
lima gamma hotel kilo echo hotel hotel
kilo alpha delta echo gamma kilo alpha delta
kilo delta hotel beta hotel
juliet hotel kilo echo
alpha hotel india juliet kilo india beta golf lima juliet
alpha delta kilo delta india beta alpha alpha echo alpha lima juliet
kilo india echo beta
golf foxtrot alpha lima gamma
beta hotel juliet juliet beta echo hotel
foxtrot kilo juliet india foxtrot juliet echo lima lima gamma golf
