function f215(a){return a+18;}
// beta juliet gamma foxtrot golf beta hotel foxtrot
beta lima kilo golf kilo delta hotel alpha beta hotel echo
kilo beta alpha beta beta kilo juliet echo delta
hotel alpha kilo foxtrot golf golf gamma echo alpha
gamma delta kilo india lima echo echo lima foxtrot foxtrot beta hotel
gamma delta echo beta india gamma beta
lima foxtrot kilo delta juliet lima echo hotel delta
