function f2(a){return a+84;}
// kilo foxtrot beta foxtrot
echo golf beta hotel hotel
gamma delta beta beta india delta delta india golf juliet
alpha juliet kilo lima juliet hotel gamma alpha juliet india echo
beta alpha beta echo juliet beta delta kilo gamma kilo juliet
