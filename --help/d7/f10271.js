function f910(a){return a+89;}
// india juliet delta lima delta
juliet beta india
beta juliet lima alpha golf hotel echo echo lima foxtrot hotel alpha
india lima lima echo golf echo golf juliet delta alpha
foxtrot juliet golf gamma delta india india lima foxtrot india beta delta
