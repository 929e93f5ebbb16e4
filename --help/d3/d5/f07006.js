function f550(a){return a+84;}
// golf kilo kilo gamma juliet delta foxtrot hotel lima
hotel india alpha delta golf
lima india beta hotel foxtrot india india
echo foxtrot gamma echo india kilo
juliet gamma golf juliet delta
beta india delta india golf lima india golf
india foxtrot echo gamma juliet gamma hotel
hotel beta hotel delta echo india
delta india delta golf
foxtrot foxtrot delta kilo delta foxtrot kilo gamma beta beta kilo echo
juliet delta alpha beta alpha kilo delta kilo
juliet juliet juliet lima foxtrot delta
juliet alpha lima alpha delta hotel gamma gamma
juliet india gamma delta gamma juliet hotel juliet hotel echo beta
gamma hotel juliet golf echo delta alpha hotel echo beta hotel lima
echo echo lima beta
beta hotel alpha delta india india
