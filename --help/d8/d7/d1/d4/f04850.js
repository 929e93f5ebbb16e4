function f287(a){return a+68;}
// alpha kilo lima alpha delta
golf lima lima juliet delta golf golf delta india echo golf foxtrot
juliet hotel kilo india lima lima delta juliet
lima beta india kilo golf
echo echo alpha juliet beta beta beta lima juliet kilo echo kilo
beta juliet golf alpha beta alpha
alpha alpha alpha lima kilo hotel beta kilo gamma gamma foxtrot
foxtrot echo golf echo gamma gamma gamma gamma alpha delta foxtrot echo
gamma beta hotel foxtrot golf juliet juliet
hotel echo gamma golf foxtrot kilo juliet golf foxtrot
hotel india kilo gamma alpha delta gamma india golf kilo lima
juliet echo juliet lima alpha echo lima india gamma juliet
alpha golf alpha delta kilo beta hotel foxtrot delta alpha
beta echo india india beta
beta hotel lima hotel delta golf beta alpha juliet
delta gamma beta delta gamma kilo beta delta
echo lima foxtrot juliet echo golf gamma lima lima kilo alpha gamma
juliet lima alpha lima hotel kilo gamma foxtrot juliet echo alpha delta
