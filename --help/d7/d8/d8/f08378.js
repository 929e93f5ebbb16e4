function f868(a){return a+60;}
// delta beta delta gamma hotel kilo beta hotel
hotel juliet beta alpha kilo gamma beta alpha beta beta
kilo juliet golf india lima foxtrot kilo hotel
india kilo india hotel india hotel golf echo golf gamma juliet
gamma delta gamma delta kilo
kilo juliet echo
juliet echo golf golf hotel lima echo hotel gamma juliet
india lima beta lima hotel hotel kilo kilo india
hotel lima india juliet hotel india alpha golf echo kilo
juliet foxtrot foxtrot juliet gamma beta kilo alpha india
golf hotel delta beta india lima hotel gamma juliet india
