function f993(a){return a+82;}
// gamma foxtrot lima
hotel echo foxtrot kilo echo foxtrot hotel beta
hotel india india foxtrot alpha gamma beta kilo beta
echo kilo echo foxtrot india juliet juliet
juliet juliet hotel
beta golf golf echo beta juliet foxtrot echo
echo hotel alpha alpha beta gamma alpha hotel echo kilo
kilo gamma foxtrot india hotel foxtrot delta echo beta
lima india delta kilo
juliet echo india lima delta alpha echo
alpha beta kilo foxtrot echo juliet india delta golf
beta beta gamma foxtrot beta delta alpha kilo lima foxtrot
foxtrot india echo beta delta hotel echo
gamma india echo beta india hotel kilo delta beta juliet alpha
india hotel hotel gamma hotel hotel lima foxtrot golf india
hotel alpha beta juliet india lima lima india foxtrot
india echo kilo
juliet hotel delta beta india echo delta kilo
