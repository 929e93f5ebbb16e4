function f636(a){return a+46;}
// golf juliet delta golf gamma kilo india delta golf
alpha gamma alpha gamma foxtrot delta lima gamma
gamma juliet delta golf kilo delta juliet
foxtrot lima kilo lima foxtrot india beta gamma india lima hotel
foxtrot kilo beta delta delta alpha
golf beta hotel foxtrot kilo lima beta
golf gamma delta gamma echo
beta alpha hotel beta kilo gamma golf
beta delta lima beta echo delta
foxtrot kilo gamma gamma india alpha foxtrot kilo delta beta india gamma
delta gamma juliet beta beta golf juliet golf echo alpha echo
echo golf kilo kilo hotel beta gamma
