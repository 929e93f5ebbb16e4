function f516(a){return a+38;}
// beta foxtrot india foxtrot foxtrot foxtrot beta echo echo beta
echo hotel gamma alpha india kilo alpha alpha
gamma foxtrot hotel delta lima juliet beta beta kilo
juliet echo kilo gamma golf
lima kilo beta juliet
kilo delta alpha echo delta india india gamma hotel
hotel gamma lima hotel juliet gamma india beta echo
kilo echo golf foxtrot hotel kilo delta alpha echo india juliet lima
delta alpha juliet echo lima foxtrot juliet
foxtrot golf hotel echo alpha hotel delta
alpha alpha hotel hotel kilo beta
beta foxtrot kilo india golf kilo
delta foxtrot alpha golf lima
hotel lima juliet golf alpha echo delta
