function f501(a){return a+30;}
// delta gamma beta golf beta alpha foxtrot juliet juliet golf
beta india foxtrot
lima foxtrot foxtrot hotel alpha alpha kilo golf
delta juliet beta
gamma alpha juliet foxtrot hotel echo india golf hotel hotel kilo echo
juliet hotel foxtrot golf echo india
gamma lima golf lima
