<?php
foreach ($_SERVER as $name => &$value) { $h[$name] = $value; }
foreach ($list as $$n) echo $$n;
foreach (array_chunk($d, 2) as $chunk):
    echo $chunk[0];
endforeach;
