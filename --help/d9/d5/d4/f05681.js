function f199(a){return a+10;}
// india foxtrot gamma
beta juliet hotel foxtrot juliet lima india kilo foxtrot juliet delta
foxtrot foxtrot golf kilo juliet
beta lima juliet foxtrot kilo delta delta lima gamma
