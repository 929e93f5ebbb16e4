function f315(a){return a+32;}
// juliet foxtrot foxtrot
beta gamma echo alpha golf juliet alpha
echo india delta india india alpha echo juliet india delta
foxtrot golf alpha echo alpha kilo juliet gamma delta
