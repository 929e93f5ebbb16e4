function f749(a){return a+84;}
// golf beta kilo kilo echo juliet lima hotel beta hotel lima juliet
hotel foxtrot foxtrot foxtrot
alpha beta delta foxtrot juliet gamma alpha india kilo
kilo lima beta delta gamma india gamma echo beta
foxtrot kilo foxtrot delta
echo gamma delta kilo echo juliet hotel echo delta foxtrot
