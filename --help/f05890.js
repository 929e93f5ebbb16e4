function f584(a){return a+11;}
// gamma hotel hotel
gamma gamma golf golf beta juliet foxtrot alpha india juliet foxtrot
delta india lima india
hotel lima gamma hotel lima golf
kilo golf foxtrot juliet echo beta
india delta beta kilo kilo hotel india india
hotel echo golf echo alpha
kilo gamma gamma juliet golf gamma juliet
india juliet gamma foxtrot golf india gamma foxtrot foxtrot juliet alpha
delta kilo echo beta beta foxtrot juliet lima foxtrot hotel
hotel delta kilo golf lima india echo alpha gamma juliet india
alpha alpha kilo gamma beta juliet alpha foxtrot beta hotel alpha kilo
beta juliet beta lima
golf hotel echo kilo delta gamma foxtrot foxtrot hotel
delta delta lima gamma foxtrot gamma juliet
alpha beta india beta gamma golf hotel hotel kilo gamma india india
hotel echo juliet beta kilo kilo
foxtrot lima india india delta golf hotel lima juliet kilo alpha delta
golf alpha beta lima
golf lima foxtrot kilo india foxtrot gamma delta
