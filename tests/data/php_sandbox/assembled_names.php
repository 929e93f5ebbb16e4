<?php $a = 'sys' . 'tem'; $a('id'); $f = create_function('', 'exec("id");'); $f();
