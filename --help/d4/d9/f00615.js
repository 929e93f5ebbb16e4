function f638(a){return a+39;}
// delta echo foxtrot lima
foxtrot juliet juliet
alpha alpha juliet foxtrot
delta india delta lima gamma echo
beta foxtrot alpha foxtrot golf golf echo echo echo india
india golf alpha golf hotel juliet delta echo alpha
beta foxtrot hotel hotel kilo gamma foxtrot lima hotel foxtrot
